<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Status</name>
    <message numerus="yes">
        <source>New Dictionary %n words</source>
        <translation>
            <numerusform>New Dictionary %n word</numerusform>
            <numerusform>New Dictionary %n words</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n words</source>
        <translation>
            <numerusform>Loaded %n word</numerusform>
            <numerusform>Loaded %n words</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unsaved Changes... %n words</source>
        <translation>
            <numerusform>Unsaved Changes... %n word</numerusform>
            <numerusform>Unsaved Changes... %n words</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>File Saved, %n words</source>
        <translation>
            <numerusform>File Saved, %n word</numerusform>
            <numerusform>File Saved, %n words</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n leftover file(s) backed up and removed</source>
        <translation>
            <numerusform>%n leftover file backed up and removed</numerusform>
            <numerusform>%n leftover files backed up and removed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n leftover file(s) not removed</source>
        <translation>
            <numerusform>%n leftover file not removed</numerusform>
            <numerusform>%n leftover files not removed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty leftover file(s) removed</source>
        <translation>
            <numerusform>%n empty leftover file removed</numerusform>
            <numerusform>%n empty leftover files removed</numerusform>
        </translation>
    </message>
</context>
</TS>
