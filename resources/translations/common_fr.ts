<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="commonCancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="commonOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="commonConfirm">
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message id="commonDelete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="commonRetry">
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message id="commonDone">
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message id="commonError">
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message id="commonBack">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
</TS>
