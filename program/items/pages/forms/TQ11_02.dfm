object Q11_02: TQ11_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '14 - Income - Net Income or Loss from Business'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 639
  OnCreate = ChildFormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 50
    Text.Strings = (
      '<S12;T1>Details of main business:<.>'
      'If you have more than one business, enter details for the business that'
      'produced the majority of your business income.')
  end
  object Label1: TLabel
    Left = 8
    Top = 76
    Width = 185
    Height = 28
    AutoSize = False
    Caption = 'Description of main business or professional activity'
    WordWrap = True
  end
  object TaxEdit1: TTaxEdit
    Left = 200
    Top = 72
    Width = 250
    Height = 21
    TabOrder = 0
    Tag = 274
    MaxLength = 54
    CorvathDataType = cvText
  end
  object Label2: TLabel
    Left = 8
    Top = 118
    Caption = 'Number of business activities'
  end
  object TaxEdit2: TTaxEdit
    Left = 200
    Top = 114
    Width = 30
    Height = 21
    TabOrder = 1
    Tag = 381
    MaxLength = 2
    NumericType = ntNumeric
    ValidChars = '0..9'
  end
  object Label3: TLabel
    Left = 8
    Top = 146
    Caption = 'Business name'
  end
  object TaxEdit3: TTaxEdit
    Left = 200
    Top = 142
    Width = 250
    Height = 21
    TabOrder = 2
    Tag = 278
    MaxLength = 38
    CorvathDataType = cvText
  end
  object Label4: TLabel
    Left = 8
    Top = 174
    Caption = 'Australian Business Number (ABN)'
  end
  object TaxEdit4: TTaxEdit
    Left = 200
    Top = 170
    Width = 110
    Height = 21
    TabOrder = 3
    Tag = 382
    MaxLength = 11
    NumericType = ntABN
    CorvathDataType = cvNone
  end
  object Label5: TLabel
    Left = 8
    Top = 202
    Caption = 'Business address'
  end
  object TaxEdit5: TTaxEdit
    Left = 200
    Top = 198
    Width = 250
    Height = 21
    TabOrder = 4
    Tag = 279
    MaxLength = 38
    CorvathDataType = cvAddressText
  end
  object TaxEdit6: TTaxEdit
    Left = 200
    Top = 226
    Width = 250
    Height = 21
    TabOrder = 5
    Tag = 280
    MaxLength = 38
    CorvathDataType = cvAddressText
  end
  object Label7: TLabel
    Left = 8
    Top = 258
    Caption = 'Suburb or town'
  end
  object TaxEdit7: TTaxEdit
    Left = 200
    Top = 254
    Width = 190
    Height = 21
    TabOrder = 6
    Tag = 281
    MaxLength = 27
    CorvathDataType = cvAddressText
  end
  object Label8: TLabel
    Left = 8
    Top = 286
    Caption = 'State'
  end
  object TaxEdit8: TTaxEdit
    Left = 200
    Top = 282
    Width = 40
    Height = 21
    TabOrder = 7
    Tag = 282
    MaxLength = 3
    CharCase = ecUpperCase
    OnKeyPress = StateKeyPress
    CorvathDataType = cvAddressText
  end
  object Label9: TLabel
    Left = 8
    Top = 314
    Caption = 'Postcode'
  end
  object TaxEdit9: TTaxEdit
    Left = 200
    Top = 310
    Width = 50
    Height = 21
    TabOrder = 8
    Tag = 283
    MaxLength = 4
    NumericType = ntPCode
    CorvathDataType = cvNone
  end
end
