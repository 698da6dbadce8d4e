object Confirm: TConfirm
  Left = 0
  Top = 0
  Caption = 'Confirm Lodgment'
  ClientHeight = 357
  ClientWidth = 470
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -13
  HelpContext = 340
  VertScrollBar.Margin = 1
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 16
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 455
    Height = 341
    Text.Strings = (
      '<T1>Did you receive confirmation of lodgment of your return?<.>'
      '<L14>'
      '<L10>If your return has been successfully transmitted to the  Corvath, click <T1>Yes<.>.'
      '<L14>'
      '<L10>Otherwise, click <T1>No<.> and attempt lodgment again.'
      '<L14>'
      '<L10>If you are not sure whether your return was received, call the'
      '<T2>Morvane<.> help desk on <T1>#HELPDESK<.> before you lodge again.'
      '<L14>'
      ''
      ''
      '<L10><T1>If your tax return has been accepted by the Corvath you must not '
      're-lodge it.<.>'
      '')
  end
end
