<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="featuredTodayRecommend">
        <source>For You</source>
        <translation>Pour vous</translation>
    </message>
    <message id="featuredKorean">
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message id="featuredAmerican">
        <source>American</source>
        <translation>Américain</translation>
    </message>
    <message id="featuredJapanese">
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message id="featuredThai">
        <source>Thai</source>
        <translation>Thaïlandais</translation>
    </message>
    <message id="featuredAnime">
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message id="featuredShortDrama">
        <source>Short Dramas</source>
        <translation>Séries courtes</translation>
    </message>
    <message id="featuredTodayTitle">
        <source>Today's Picks</source>
        <translation>La sélection du jour</translation>
    </message>
    <message id="featuredCategoryTitle">
        <source>More to Watch</source>
        <translation>Encore à voir</translation>
    </message>
    <message id="historyViewMore">
        <source>See All</source>
        <translation>Tout voir</translation>
    </message>
    <message id="categoryNoVideosFound">
        <source>No videos found</source>
        <translation>Aucune vidéo trouvée</translation>
    </message>
    <message id="searchAction">
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="searchHotSearch">
        <source>Trending Searches</source>
        <translation>Recherches populaires</translation>
    </message>
    <message id="searchHistory">
        <source>Recent Searches</source>
        <translation>Recherches récentes</translation>
    </message>
    <message id="searchNoResults">
        <source>No results found</source>
        <translation>Aucun résultat</translation>
    </message>
    <message id="searchClearHistory">
        <source>Clear Search History</source>
        <translation>Effacer l'historique de recherche</translation>
    </message>
    <message id="searchClearHistoryConfirm">
        <source>Remove all recent searches?</source>
        <translation>Supprimer toutes les recherches récentes ?</translation>
    </message>
</context>
</TS>
