' Looks texts up in the sample's dictionary, with no form at all:  cscript dictionary.vbs
Option Explicit

Dim folder, dictionary, index

folder = CreateObject("Scripting.FileSystemObject").GetParentFolderName(WScript.ScriptFullName) & "\dictionary\"

Set dictionary = CreateObject("QoFileDictionary.Ctrl")
dictionary.LanguageFileName = folder & "languages.txt"
dictionary.FileName = folder & "translations.txt"
dictionary.Open

For index = 0 To dictionary.LanguageCount - 1
    ' A language can be shown only where the system's ANSI code page has its letters.
    If dictionary.QoDictio.QoIsLocaleSupportedByCodePage(dictionary.Languages(index).Locale) Then
        dictionary.Language = index
        WScript.Echo dictionary.LanguageData.EnglishName & ": " & dictionary.Translate("Teapot") & ", " & _
            dictionary.QoFormat.FormatFloat("#,##0.00", 1234.5)
    End If
Next

dictionary.Close
