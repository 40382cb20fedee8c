#include "platform/core/SystemNetworkPathSource.h"

#include "platform/core/MainQueue.h"

#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <mutex>

namespace corvale {

namespace {

constexpr int interfacePollMs = 5000;

NetworkTransport transportOf(QNetworkInterface::InterfaceType type) {
    switch (type) {
    case QNetworkInterface::Wifi:
        return NetworkTransport::wifi;
    case QNetworkInterface::Ethernet:
        return NetworkTransport::wiredEthernet;
    case QNetworkInterface::Loopback:
        return NetworkTransport::loopback;
    default:
        return NetworkTransport::other;
    }
}

std::optional<NetworkTransport> transportOf(SystemNetworkPathSource::Medium medium) {
    using Medium = SystemNetworkPathSource::Medium;
    switch (medium) {
    case Medium::ethernet:
        return NetworkTransport::wiredEthernet;
    case Medium::cellular:
        return NetworkTransport::cellular;
    case Medium::wifi:
        return NetworkTransport::wifi;
    case Medium::bluetooth:
        return NetworkTransport::other;
    case Medium::unknown:
        break;
    }
    return std::nullopt;
}

// The backend is loaded once per process, on the main thread (QNetworkInformation is a main-thread object).
QNetworkInformation* networkInformation() {
    static bool tried = false;
    if (!tried && MainQueue::isMainThread()) {
        tried = true;
        if (!QNetworkInformation::loadDefaultBackend())
            QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    }
    return tried ? QNetworkInformation::instance() : nullptr;
}

SystemNetworkPathSource::Facts currentFacts() {
    SystemNetworkPathSource::Facts facts;
    if (auto* info = networkInformation()) {
        facts.reachability = static_cast<SystemNetworkPathSource::Reachability>(info->reachability());
        facts.medium = static_cast<SystemNetworkPathSource::Medium>(info->transportMedium());
        facts.isMetered = info->isMetered();
    }
    for (const auto& i : QNetworkInterface::allInterfaces()) {
        const auto flags = i.flags();
        facts.interfaces.append(
            {i.name(), transportOf(i.type()),
             flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning)});
    }
    return facts;
}

} // namespace

NetworkPath SystemNetworkPathSource::makePath(const Facts& facts) {
    NetworkPath path;
    const bool reachable = !facts.reachability || *facts.reachability != Reachability::disconnected;
    path.status = reachable ? NetworkPath::Status::satisfied : NetworkPath::Status::unsatisfied;
    if (!reachable)
        return path;
    for (const auto& i : facts.interfaces) {
        if (!i.isUpAndRunning || i.type == NetworkTransport::loopback)
            continue;
        path.availableInterfaces.append(NetworkInterface{i.name, i.type});
        if (NetworkPath::isVPNInterfaceName(i.name))
            path.isVPNActive = true;
    }
    // The medium the backend names is the preferred one: its interfaces go first; tunnels ride on top of it.
    const auto preferred = transportOf(facts.medium);
    std::stable_sort(path.availableInterfaces.begin(), path.availableInterfaces.end(),
                     [&preferred](const NetworkInterface& a, const NetworkInterface& b) {
                         const auto rank = [&preferred](const NetworkInterface& i) {
                             if (NetworkPath::isVPNInterfaceName(i.name))
                                 return 2;
                             return preferred && i.type == *preferred ? 0 : 1;
                         };
                         return rank(a) < rank(b);
                     });
    // Interfaces carry no cellular type of their own; when the backend says cellular, the first untyped interface
    // that is not a tunnel is the modem.
    if (preferred == NetworkTransport::cellular && !path.usesInterfaceType(NetworkTransport::cellular)) {
        const auto modem = std::find_if(
            path.availableInterfaces.begin(), path.availableInterfaces.end(), [](const NetworkInterface& i) {
                return i.type == NetworkTransport::other && !NetworkPath::isVPNInterfaceName(i.name);
            });
        if (modem != path.availableInterfaces.end()) {
            auto cellular = *modem;
            cellular.type = NetworkTransport::cellular;
            path.availableInterfaces.erase(modem);
            path.availableInterfaces.prepend(cellular);
        }
    }
    path.isExpensive = facts.isMetered || preferred == NetworkTransport::cellular;
    return path;
}

struct SystemNetworkPathSource::Private {
    mutable std::mutex mutex;
    NetworkPath path;
    ChangeHandler onChange;
    std::unique_ptr<QObject> context; // main thread: owns the connections and the poll timer

    // Main thread.
    void refresh() {
        const auto fresh = makePath(currentFacts());
        ChangeHandler handler;
        {
            std::lock_guard lock(mutex);
            if (fresh == path)
                return;
            path = fresh;
            handler = onChange;
        }
        if (handler)
            handler(fresh);
    }
};

SystemNetworkPathSource::SystemNetworkPathSource()
    : d_(std::make_shared<Private>()) {
    d_->path = makePath(currentFacts());
}

SystemNetworkPathSource::~SystemNetworkPathSource() {
    stop();
}

NetworkPath SystemNetworkPathSource::currentPath() const {
    std::lock_guard lock(d_->mutex);
    return d_->path;
}

void SystemNetworkPathSource::start(ChangeHandler onChange) {
    {
        std::lock_guard lock(d_->mutex);
        d_->onChange = std::move(onChange);
    }
    std::weak_ptr<Private> weak = d_;
    auto begin = [weak] {
        auto d = weak.lock();
        if (!d || d->context)
            return;
        d->context = std::make_unique<QObject>();
        auto* context = d->context.get();
        const auto refresh = [weak] {
            if (auto d = weak.lock())
                d->refresh();
        };
        if (auto* info = networkInformation()) {
            QObject::connect(info, &QNetworkInformation::reachabilityChanged, context, refresh);
            QObject::connect(info, &QNetworkInformation::transportMediumChanged, context, refresh);
            QObject::connect(info, &QNetworkInformation::isMeteredChanged, context, refresh);
        }
        auto* poll = new QTimer(context);
        QObject::connect(poll, &QTimer::timeout, context, refresh);
        poll->start(interfacePollMs);
        d->refresh();
    };
    if (MainQueue::isMainThread())
        begin();
    else
        MainQueue::async(std::move(begin));
}

void SystemNetworkPathSource::stop() {
    {
        std::lock_guard lock(d_->mutex);
        d_->onChange = nullptr;
    }
    if (MainQueue::isMainThread())
        d_->context.reset();
    else
        MainQueue::async([d = d_] { d->context.reset(); });
}

} // namespace corvale
