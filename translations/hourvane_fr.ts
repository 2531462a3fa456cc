<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CountDown</name>
    <message>
        <source>Count Down: %1</source>
        <translation>Compte à rebours : %1</translation>
    </message>
    <message>
        <source>Time is over.</source>
        <translation>Le temps est écoulé.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>« %1 » n’est pas une heure valide</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Cannot play the sound file %1: %2</source>
        <translation>Impossible de lire le fichier son %1 : %2</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n’existe pas</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>it is not a wave file</source>
        <translation>ce n’est pas un fichier WAV</translation>
    </message>
    <message>
        <source>its format chunk is too short</source>
        <translation>son bloc de format est trop court</translation>
    </message>
    <message>
        <source>the file is cut off in its format chunk</source>
        <translation>le fichier s’arrête dans son bloc de format</translation>
    </message>
    <message>
        <source>its sound format %1 is not supported</source>
        <translation>son format sonore %1 n’est pas pris en charge</translation>
    </message>
    <message>
        <source>it has no channels</source>
        <translation>il n’a aucun canal</translation>
    </message>
    <message>
        <source>a sample rate of %1 Hz is not supported</source>
        <translation>une fréquence d’échantillonnage de %1 Hz n’est pas prise en charge</translation>
    </message>
    <message>
        <source>it has no format before its sound data</source>
        <translation>il n’a pas de format avant ses données sonores</translation>
    </message>
    <message>
        <source>it has no sound data</source>
        <translation>il ne contient aucune donnée sonore</translation>
    </message>
    <message>
        <source>it has no format chunk</source>
        <translation>il n’a pas de bloc de format</translation>
    </message>
    <message>
        <source>A user name cannot contain &quot;=&quot;</source>
        <translation>Un nom d’utilisateur ne peut pas contenir « = »</translation>
    </message>
    <message>
        <source>Counting cannot start for &quot;%1&quot;: %2. The time log is left as it is; repair or move the file and press Start again</source>
        <translation>Le décompte ne peut pas démarrer pour « %1 » : %2. Le journal des heures reste tel quel ; réparez ou déplacez le fichier, puis appuyez de nouveau sur Démarrer</translation>
    </message>
    <message>
        <source>%1; the time counted since the last save is lost: %2</source>
        <translation>%1 ; le temps compté depuis le dernier enregistrement est perdu : %2</translation>
    </message>
    <message>
        <source>%1; the time counted is kept in %2 and is saved at the next start</source>
        <translation>%1 ; le temps compté est conservé dans %2 et sera enregistré au prochain démarrage</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;Hourvane&apos; in %1</source>
        <translation>Impossible d’enregistrer les données de « Hourvane » dans %1</translation>
    </message>
    <message>
        <source>Cannot find the help file %1</source>
        <translation>Fichier d’aide %1 introuvable</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>c’est un lien symbolique</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>c’est un FIFO, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>c’est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>c’est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a symbolic link of another user</source>
        <translation>c’est un lien symbolique d’un autre utilisateur</translation>
    </message>
    <message>
        <source>%1 is a symbolic link of another user</source>
        <translation>%1 est un lien symbolique d’un autre utilisateur</translation>
    </message>
    <message>
        <source>%1: its journal %2 cannot be played back</source>
        <translation>%1 : son journal %2 ne peut pas être rejoué</translation>
    </message>
    <message>
        <source>%1: cannot open its lock file %2</source>
        <translation>%1 : impossible d’ouvrir son fichier de verrou %2</translation>
    </message>
    <message>
        <source>%1: cannot lock %2</source>
        <translation>%1 : impossible de verrouiller %2</translation>
    </message>
    <message>
        <source>%1: its lock file %2 stayed locked by another program for %3 seconds</source>
        <translation>%1 : son fichier de verrou %2 est resté verrouillé par un autre programme pendant %3 secondes</translation>
    </message>
    <message>
        <source>%1: cannot open its journal %2</source>
        <translation>%1 : impossible d’ouvrir son journal %2</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos; in %2</source>
        <translation>Impossible d’enregistrer les données de « %1 » dans %2</translation>
    </message>
    <message>
        <source>the file is locked by another program</source>
        <translation>le fichier est verrouillé par un autre programme</translation>
    </message>
    <message>
        <source>Failed to create settings file %1</source>
        <translation>Impossible de créer le fichier de réglages %1</translation>
    </message>
    <message>
        <source>%1 was not found in %2</source>
        <translation>%1 est introuvable dans %2</translation>
    </message>
    <message>
        <source>%1 does not belong to this version of the program</source>
        <translation>%1 n’appartient pas à cette version du programme</translation>
    </message>
    <message>
        <source>Cannot play the sound file %1: the sound module could not be loaded (%2)</source>
        <translation>Impossible de lire le fichier son %1 : le module son n’a pas pu être chargé (%2)</translation>
    </message>
    <message>
        <source>it cannot be decoded (%1)</source>
        <translation>il ne peut pas être décodé (%1)</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>%1 counted for %2 on %3</source>
        <translation>%1 comptés pour %2 le %3</translation>
    </message>
    <message>
        <source>The recovery file %1 was ignored: %2</source>
        <translation>Le fichier de récupération %1 a été ignoré : %2</translation>
    </message>
    <message>
        <source>it is not a recovery file or it is cut short</source>
        <translation>ce n’est pas un fichier de récupération, ou il est tronqué</translation>
    </message>
    <message>
        <source>line %1 cannot be read</source>
        <translation>la ligne %1 est illisible</translation>
    </message>
    <message>
        <source>Could not store %1 that could not be saved at the last close: %2</source>
        <translation>Impossible d’enregistrer %1, non sauvegardé à la dernière fermeture : %2</translation>
    </message>
    <message>
        <source>Recovered %1 that could not be saved at the last close</source>
        <translation>Récupéré : %1, non sauvegardé à la dernière fermeture</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Take a break for 5 minutes</source>
        <translation>Faites une pause de 5 minutes</translation>
    </message>
    <message>
        <source>You have worked enough. Take a rest for today</source>
        <translation>Vous avez assez travaillé. Reposez-vous pour aujourd’hui</translation>
    </message>
</context>
</TS>
