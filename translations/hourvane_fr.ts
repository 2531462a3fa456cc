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
    <name>CountDownPanel</name>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Enter Hours to Alarm</source>
        <translation>Heures de l’alarme</translation>
    </message>
    <message>
        <source>Enter Minutes to Alarm</source>
        <translation>Minutes de l’alarme</translation>
    </message>
    <message>
        <source>Count Down</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>Enter Minutes for Count Down</source>
        <translation>Minutes du compte à rebours</translation>
    </message>
    <message>
        <source>Input comment</source>
        <translation>Saisir un commentaire</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>Reste :</translation>
    </message>
    <message>
        <source>Time is over.</source>
        <translation>Le temps est écoulé.</translation>
    </message>
    <message>
        <source>Enter Comment</source>
        <translation>Saisir un commentaire</translation>
    </message>
    <message>
        <source>Start the count down</source>
        <translation>Lancer le compte à rebours</translation>
    </message>
    <message>
        <source>Stop the count down</source>
        <translation>Arrêter le compte à rebours</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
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
    <name>FileNameEdit</name>
    <message>
        <source>Find file...</source>
        <translation>Chercher un fichier...</translation>
    </message>
    <message>
        <source>Wav files (*.wav)</source>
        <translation>Fichiers WAV (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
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
<context>
    <name>TformHourvane</name>
    <message>
        <source>Select Service..</source>
        <translation>Choisir le service...</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Count Down</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>Count Down</source>
        <comment>the window&apos;s caption: short</comment>
        <translation>Minuteur</translation>
    </message>
    <message>
        <source>Switches between the working time and the count down</source>
        <translation>Bascule entre le temps de travail et le compte à rebours</translation>
    </message>
    <message>
        <source>Hides the window; the tray icon brings it back</source>
        <translation>Masque la fenêtre ; l’icône de la zone de notification la fait revenir</translation>
    </message>
    <message>
        <source>Saves the time counted and ends Hourvane</source>
        <translation>Enregistre le temps compté et quitte Hourvane</translation>
    </message>
</context>
<context>
    <name>TformInputStrings</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>&amp;New:</source>
        <translation>&amp;Nouveau :</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Delete this comment?</source>
        <translation>Supprimer ce commentaire ?</translation>
    </message>
</context>
<context>
    <name>TformOptions</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Hourvane</source>
        <translation>Hourvane</translation>
    </message>
    <message>
        <source>Health Alarm</source>
        <translation>Santé</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Auto start Hourvane when you log in</source>
        <translation>Lancer Hourvane à l’ouverture de session</translation>
    </message>
    <message>
        <source>Auto start calculating time when Hourvane started</source>
        <translation>Démarrer le décompte dès le lancement de Hourvane</translation>
    </message>
    <message>
        <source>(may be you fall asleep for a while)</source>
        <translation>(vous vous êtes peut-être assoupi)</translation>
    </message>
    <message>
        <source>For preventing lose statistic when system crashes</source>
        <translation>Pour ne pas perdre de statistiques si le système plante</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Time without keyboard or mouse input is not counted</source>
        <translation>Le temps sans clavier ni souris n’est pas compté</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Health alarm</source>
        <translation>Santé</translation>
    </message>
    <message>
        <source>Every specified value you will receive message</source>
        <translation>Un message vous est envoyé à chaque intervalle indiqué</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>A reminder waits until a presentation, film or game leaves full screen</source>
        <translation>Un rappel attend qu’une présentation, un film ou un jeu quitte le plein écran</translation>
    </message>
    <message>
        <source>When you work more then specified value you will receive warning message</source>
        <translation>Au-delà de la durée indiquée, vous recevez un avertissement</translation>
    </message>
    <message>
        <source>hours per day</source>
        <translation>h par jour</translation>
    </message>
    <message>
        <source>Show warning message again every specified minutes</source>
        <translation>Répéter l’avertissement toutes les minutes indiquées</translation>
    </message>
    <message>
        <source>HOURVANE is intended for calculating how much time you spent with your computer. </source>
        <translation>HOURVANE compte le temps que vous passez devant votre ordinateur. </translation>
    </message>
    <message>
        <source>HOURVANE will help prevent you getting computer related injuries by reminding you to take regular breaks</source>
        <translation>HOURVANE vous aide à éviter les troubles liés à l’ordinateur en vous rappelant de faire des pauses régulières</translation>
    </message>
    <message>
        <source>HOURVANE can work with several users and produces statistic about spent time for day, week, month, etc.</source>
        <translation>HOURVANE gère plusieurs utilisateurs et produit des statistiques du temps passé par jour, semaine, mois, etc.</translation>
    </message>
    <message>
        <source>Also it has alarm and count-down alarm.</source>
        <translation>Il a aussi une alarme et un compte à rebours.</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Questions, wishes and bug-reports are welcome</source>
        <translation>Questions, idées et rapports de bogue bienvenus</translation>
    </message>
    <message>
        <source>For more information about this and other tools, visit our home page</source>
        <translation>Plus d’informations sur cet outil et d’autres sur notre site</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Auto &amp;start Hourvane</source>
        <translation>&amp;Lancer Hourvane automatiquement</translation>
    </message>
    <message>
        <source>Auto start calcula&amp;ting time</source>
        <translation>&amp;Démarrer le décompte automatiquement</translation>
    </message>
    <message>
        <source>&amp;Pause when screen saving in process</source>
        <translation>Pa&amp;use pendant l’économiseur d’écran</translation>
    </message>
    <message>
        <source>Auto &amp;Hide Hourvane</source>
        <translation>&amp;Masquer Hourvane automatiquement</translation>
    </message>
    <message>
        <source>Auto sa&amp;ve statistic every</source>
        <translation>Enregistrer les statisti&amp;ques toutes les</translation>
    </message>
    <message>
        <source>Pause when &amp;idle for</source>
        <translation>Pause après une &amp;inactivité de</translation>
    </message>
    <message>
        <source>Remind me to &amp;break every</source>
        <translation>&amp;Rappel de pause toutes les</translation>
    </message>
    <message>
        <source>&amp;Warning</source>
        <translation>M&amp;essage</translation>
    </message>
    <message>
        <source>Play so&amp;und</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>Hold reminders while a &amp;full-screen window is active</source>
        <translation>Retenir les rappels pendant le plein é&amp;cran</translation>
    </message>
    <message>
        <source>Remind me not to work &amp;more than</source>
        <translation>Me pré&amp;venir au-delà de</translation>
    </message>
    <message>
        <source>If more, &amp;display warning every</source>
        <translation>Au-delà, avertir &amp;toutes les</translation>
    </message>
    <message>
        <source>Wa&amp;rning</source>
        <translation>Messa&amp;ge</translation>
    </message>
    <message>
        <source>Play sou&amp;nd</source>
        <translation>So&amp;n</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;ppliquer</translation>
    </message>
</context>
<context>
    <name>TformStatistic</name>
    <message>
        <source>Click for choose color</source>
        <translation>Cliquer pour choisir la couleur</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>&amp;Utilisateur</translation>
    </message>
    <message>
        <source>&amp;Period</source>
        <translation>&amp;Période</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Two Week</source>
        <translation>Deux semaines</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Jours de la semaine</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>&amp;Sun - Sat</source>
        <translation>&amp;Dim - Sam</translation>
    </message>
    <message>
        <source>&amp;Mon - Sun</source>
        <translation>&amp;Lun - Dim</translation>
    </message>
    <message>
        <source>Mark days</source>
        <translation>Marquer les jours</translation>
    </message>
    <message>
        <source>not worked</source>
        <translation>pas travaillé</translation>
    </message>
    <message>
        <source>&amp;worked more then</source>
        <translation>&amp;travaillé plus de</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>Save the period shown as a CSV file</source>
        <translation>Enregistrer la période affichée en fichier CSV</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total : %1</translation>
    </message>
    <message>
        <source>wor&amp;ked more then</source>
        <translation>t&amp;ravaillé plus de</translation>
    </message>
</context>
<context>
    <name>Tmessg</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>WorkingTimePanel</name>
    <message>
        <source>Select user from list..</source>
        <translation>Choisir un utilisateur dans la liste...</translation>
    </message>
    <message>
        <source>Enter user name</source>
        <translation>Saisir le nom d’utilisateur</translation>
    </message>
    <message>
        <source>Show Statistic</source>
        <translation>Afficher les statistiques</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Customize Options</source>
        <translation>Régler les options</translation>
    </message>
    <message>
        <source>Current day:</source>
        <translation>Jour :</translation>
    </message>
    <message>
        <source>Choose User</source>
        <translation>Choisir l’utilisateur</translation>
    </message>
</context>
</TS>
