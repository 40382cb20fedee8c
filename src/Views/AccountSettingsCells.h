#pragma once

// The rows of the account settings: the header card, a sign-in binding with its status pill, and an action.
#include "Models/UserInfo.h"
#include "platform/ui/TableViewCell.h"

#include <optional>

namespace corvale {

class ImageView;
class Label;

// The account's header card: the initial of the display name, the masked e-mail and the id.
class AccountUserInfoCell final : public TableViewCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("AccountUserInfoCell");
    explicit AccountUserInfoCell(QWidget* parent = nullptr);
    void configure(const UserInfo& user);
    [[nodiscard]] View* cardView() const { return cardView_; }
    [[nodiscard]] Label* avatarLabel() const { return avatarLabel_; }
    [[nodiscard]] Label* emailLabel() const { return emailLabel_; }
    [[nodiscard]] Label* userIdLabel() const { return userIdLabel_; }

protected:
    void layoutSubviews() override;
    void paintEvent(QPaintEvent* event) override;

private:
    View* cardView_;
    View* avatarContainerView_;
    ImageView* avatarImageView_;
    Label* avatarLabel_;
    View* infoContainerView_;
    Label* emailLabel_;
    Label* userIdLabel_;
};

// One way of signing in (e-mail, Apple ID) and whether it is bound to the account.
class AccountBindingCell final : public TableViewCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("AccountBindingCell");
    static constexpr qreal rowHeight = 76;
    explicit AccountBindingCell(QWidget* parent = nullptr);
    void configure(const QString& iconName, const QString& title, const std::optional<QString>& subtitle, bool isBound,
                   const DynamicColor& color);
    [[nodiscard]] Label* titleLabel() const { return titleLabel_; }
    [[nodiscard]] Label* subtitleLabel() const { return subtitleLabel_; }
    [[nodiscard]] Label* statusLabel() const { return statusLabel_; }
    [[nodiscard]] View* statusView() const { return statusView_; }
    // At least `rowHeight`; taller when the title or the address wraps.
    [[nodiscard]] qreal preferredHeight(qreal width) const override;

protected:
    void layoutSubviews() override;

private:
    [[nodiscard]] qreal statusPillWidth() const;
    [[nodiscard]] qreal textWidth(qreal contentWidth) const;

    View* iconContainer_;
    ImageView* iconImageView_;
    Label* titleLabel_;
    Label* subtitleLabel_;
    View* statusView_;
    Label* statusLabel_;
};

// An account action: an icon tile and a title (red only for deleting the account).
class AccountActionCell final : public TableViewCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("AccountActionCell");
    static constexpr qreal rowHeight = 56;
    explicit AccountActionCell(QWidget* parent = nullptr);
    void configure(const QString& title, const QString& iconName, const DynamicColor& color);
    [[nodiscard]] Label* titleLabel() const { return titleLabel_; }

protected:
    void layoutSubviews() override;

private:
    View* iconContainerView_;
    ImageView* iconImageView_;
    Label* titleLabel_;
};

} // namespace corvale
