object Welcome06f: TWelcome06f
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Getting Started'
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 13
  VertScrollBar.Margin = 2
  OnDestroy = FormDestroy
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 72
    Text.Strings = (
      '<S12;T1>Your home address<.>'
      ''
      'If your home address differs from your postal address, enter it here.'
      'Otherwise leave these boxes empty.')
  end
  object Label1: TLabel
    Left = 8
    Top = 92
    Caption = 'Address'
  end
  object TaxEdit1: TTaxEdit
    Left = 150
    Top = 88
    Width = 280
    Height = 21
    TabOrder = 0
    Tag = 21
    MaxLength = 38
    ValidChars = 'A..Z,a..z,0..9,-,'',&,/,(, ,)'
    CorvathDataType = cvAddressText
  end
  object TaxEdit2: TTaxEdit
    Left = 150
    Top = 116
    Width = 280
    Height = 21
    TabOrder = 1
    Tag = 22
    MaxLength = 38
    ValidChars = 'A..Z,a..z,0..9,-,'',&,/,(, ,)'
    CorvathDataType = cvAddressText
  end
  object Label2: TLabel
    Left = 8
    Top = 148
    Caption = 'Suburb or town'
  end
  object TaxEdit3: TTaxEdit
    Left = 150
    Top = 144
    Width = 200
    Height = 21
    TabOrder = 2
    Tag = 23
    MaxLength = 27
    ValidChars = 'A..Z,a..z,0..9,-,'',&,/,(, ,)'
    CorvathDataType = cvAddressText
  end
  object Label3: TLabel
    Left = 8
    Top = 176
    Caption = 'State'
  end
  object TaxEdit4: TTaxEdit
    Left = 150
    Top = 172
    Width = 40
    Height = 21
    TabOrder = 3
    Tag = 24
    MaxLength = 3
    CharCase = ecUpperCase
    OnKeyPress = StateKeyPress
    CorvathDataType = cvAddressText
  end
  object Label4: TLabel
    Left = 210
    Top = 176
    Caption = 'Postcode'
  end
  object TaxEdit5: TTaxEdit
    Left = 270
    Top = 172
    Width = 50
    Height = 21
    TabOrder = 4
    Tag = 25
    MaxLength = 4
    NumericType = ntPCode
    CorvathDataType = cvNone
  end
  object Label5: TLabel
    Left = 8
    Top = 204
    Caption = 'Country (if not Australia)'
  end
  object TaxEdit6: TTaxEdit
    Left = 150
    Top = 200
    Width = 160
    Height = 21
    TabOrder = 5
    Tag = 26
    MaxLength = 20
    ValidChars = 'A..Z,a..z,0..9,-,'',&,/,(, ,)'
    CorvathDataType = cvAddressText
  end
end
