object Welcome0a: TWelcome0a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Starting a new tax return'
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 966
  VertScrollBar.Margin = 2
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 216
    Text.Strings = (
      '<S12;T1>Starting a new tax return<.>'
      ''
      'You have chosen to start a new tax return.'
      ''
      'Enter a name for the file in which your return will be kept, and your'
      'tax file number. Your tax file number is needed to lodge your return'
      'electronically, and you will be asked for it whenever you open the'
      'file. Without it the file cannot be opened.'
      ''
      '<C12;J966>More about tax file numbers<.>')
  end
  object Label1: TLabel
    Left = 8
    Top = 236
    Caption = 'File name'
  end
  object TaxEdit1: TTaxEdit
    Left = 150
    Top = 232
    Width = 200
    Height = 21
    TabOrder = 0
    Tag = 930
    CharCase = ecUpperCase
    MaxLength = 32
    ValidChars = 'A..Z,a..z,0..9'
    CorvathDataType = cvNone
  end
  object Label2: TLabel
    Left = 8
    Top = 268
    Caption = 'Tax file number'
  end
  object TaxEdit2: TTaxEdit
    Left = 150
    Top = 264
    Width = 120
    Height = 21
    TabOrder = 1
    Tag = 1
    Hint = 'Your TFN can be found on your last notice of assessment'
    ShowHint = True
    MaxLength = 11
    NumericType = ntTFN
    CorvathDataType = cvNone
  end
end
