object Welcome00: TWelcome00
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Existing tax returns'
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 104
  VertScrollBar.Margin = 99
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 341
    Text.Strings = (
      '<S12;T1>Existing tax returns<.>'
      ''
      'Morvane''2001 has found tax return files in this folder.'
      ''
      'Would you like to load one of these returns and carry on with it?'
      ''
      'If you answer <T1>Yes<.>, choose the file from the list. You will be asked'
      'for the tax file number that was used when the file was saved: the file'
      'cannot be opened without it.'
      ''
      'If you answer <T1>No<.>, you can start a new tax return.'
      ''
      '<C12;J966>Why do I need my tax file number?<.>')
  end
end
