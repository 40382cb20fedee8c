<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name></name>
    <message id="downloadTitle">
        <source>Downloads</source>
        <translation>Transferências</translation>
    </message>
    <message id="downloadDownloading">
        <source>Downloading</source>
        <translation>A transferir</translation>
    </message>
    <message id="downloadCompleted">
        <source>Downloaded</source>
        <translation>Transferido</translation>
    </message>
    <message id="downloadEmpty">
        <source>No downloads yet</source>
        <translation>Ainda sem transferências</translation>
    </message>
    <message id="favoritesSelectAll">
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message id="downloadDeleteTitle">
        <source>Delete Downloads</source>
        <translation>Eliminar transferências</translation>
    </message>
    <message id="downloadDeleteMessage">
        <source>Delete this download? The downloaded files will be removed.</source>
        <translation>Eliminar esta transferência? Os ficheiros transferidos serão removidos.</translation>
    </message>
    <message id="downloadDeleteGroupMessage" numerus="yes">
        <source>Delete these %n downloads? The downloaded files will be removed.</source>
        <translation>
            <numerusform>Eliminar %n transferência? Os ficheiros transferidos serão removidos.</numerusform>
            <numerusform>Eliminar estas %n transferências? Os ficheiros transferidos serão removidos.</numerusform>
        </translation>
    </message>
    <message id="videoDetailEpisodeCount" numerus="yes">
        <source>%n ep.</source>
        <translation>
            <numerusform>%n episódio</numerusform>
            <numerusform>%n episódios</numerusform>
        </translation>
    </message>
    <message id="downloadPending">
        <source>Waiting</source>
        <translation>Em espera</translation>
    </message>
    <message id="downloadPaused">
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message id="downloadFailed">
        <source>Download failed, tap to retry</source>
        <translation>Falhou; toque para tentar novamente</translation>
    </message>
    <message id="downloadFileNotFound">
        <source>The downloaded file could not be found. Please download it again.</source>
        <translation>O ficheiro transferido não foi encontrado. Transfira-o novamente.</translation>
    </message>
    <message id="downloadSelectedCount" numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n selecionado</numerusform>
            <numerusform>%n selecionados</numerusform>
        </translation>
    </message>
    <message id="downloadStart">
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message id="downloadAdded">
        <source>Added to downloads</source>
        <translation>Adicionado às transferências</translation>
    </message>
    <message id="downloadAddFailed">
        <source>Could not add the downloads. Please try again.</source>
        <translation>Não foi possível adicionar as transferências. Tente novamente.</translation>
    </message>
    <message id="downloadAlreadyAdded">
        <source>These episodes are already in your downloads</source>
        <translation>Estes episódios já estão nas suas transferências</translation>
    </message>
    <message id="downloadNoEpisodes">
        <source>This show has no episodes to download</source>
        <translation>Esta série não tem episódios para transferir</translation>
    </message>
    <message id="favoritesEmptyMessage">
        <source>No favorites yet</source>
        <translation>Ainda sem favoritos</translation>
    </message>
    <message id="searchPlaceholder">
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message id="favoritesDeleteMessage">
        <source>Remove this show from your favorites?</source>
        <translation>Remover esta série dos favoritos?</translation>
    </message>
    <message id="favoritesDeleteMultipleMessage" numerus="yes">
        <source>Remove these %n shows from your favorites?</source>
        <translation>
            <numerusform>Remover %n série dos favoritos?</numerusform>
            <numerusform>Remover estas %n séries dos favoritos?</numerusform>
        </translation>
    </message>
    <message id="favoritesClearAll">
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message id="favoritesClearAllTitle">
        <source>Clear All Favorites</source>
        <translation>Limpar todos os favoritos</translation>
    </message>
    <message id="favoritesClearAllMessage">
        <source>Remove every show from your favorites? This cannot be undone.</source>
        <translation>Remover todas as séries dos favoritos? Esta ação não pode ser anulada.</translation>
    </message>
    <message id="favoritesRemoveFromFavorites">
        <source>Remove from Favorites</source>
        <translation>Remover dos favoritos</translation>
    </message>
    <message id="historyTitle">
        <source>Watch History</source>
        <translation>Histórico</translation>
    </message>
    <message id="historyEmptyMessage">
        <source>No watch history yet</source>
        <translation>Ainda sem histórico</translation>
    </message>
    <message id="watchingTitle">
        <source>Continue Watching</source>
        <translation>Continuar a ver</translation>
    </message>
    <message id="historyDeleteTitle">
        <source>Delete History</source>
        <translation>Eliminar histórico</translation>
    </message>
    <message id="historyDeleteMessage">
        <source>Delete this entry from your watch history?</source>
        <translation>Eliminar esta entrada do histórico?</translation>
    </message>
    <message id="historyDeleteMultipleMessage" numerus="yes">
        <source>Delete these %n entries from your watch history?</source>
        <translation>
            <numerusform>Eliminar %n entrada do histórico?</numerusform>
            <numerusform>Eliminar estas %n entradas do histórico?</numerusform>
        </translation>
    </message>
</context>
</TS>
