object Welcome06g: TWelcome06g
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Getting Started'
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 13
  VertScrollBar.Margin = 2
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 72
    Text.Strings = (
      '<S12;T1>Your spouse<.>'
      ''
      'If you had a <C12;J13>spouse<.> during 2000-01, enter your spouse''s name,'
      'date of birth and the part of the year in which you had a spouse.')
  end
  object Label1: TLabel
    Left = 8
    Top = 92
    Caption = 'Spouse''s family name'
  end
  object TaxEdit1: TTaxEdit
    Left = 170
    Top = 88
    Width = 220
    Height = 21
    TabOrder = 0
    Tag = 262
    MaxLength = 30
    CorvathDataType = cvRestrictedNameText
  end
  object Label2: TLabel
    Left = 8
    Top = 120
    Caption = 'First given name'
  end
  object TaxEdit2: TTaxEdit
    Left = 170
    Top = 116
    Width = 150
    Height = 21
    TabOrder = 1
    Tag = 580
    MaxLength = 15
    CorvathDataType = cvRestrictedNameText
  end
  object Label3: TLabel
    Left = 8
    Top = 148
    Caption = 'Other given names'
  end
  object TaxEdit3: TTaxEdit
    Left = 170
    Top = 144
    Width = 220
    Height = 21
    TabOrder = 2
    Tag = 581
    MaxLength = 30
    CorvathDataType = cvRestrictedNameText
  end
  object Label4: TLabel
    Left = 8
    Top = 176
    Caption = 'Date of birth'
  end
  object TaxEdit6: TTaxEdit
    Left = 170
    Top = 172
    Width = 90
    Height = 21
    TabOrder = 3
    Tag = 265
    NumericType = ntDate
    CorvathDataType = cvDate8
  end
  object CheckBox1: TCheckBox
    Left = 8
    Top = 208
    Width = 450
    Height = 17
    Caption = 'Click here if you had a spouse for the full year - 1/7/2000 to 30/6/2001'
    TabOrder = 4
    OnClick = CheckBox1Click
  end
  object Label5: TLabel
    Left = 8
    Top = 244
    Caption = 'Date from'
  end
  object TaxEdit4: TTaxEdit
    Left = 80
    Top = 240
    Width = 90
    Height = 21
    TabOrder = 5
    Tag = 268
    NumericType = ntDate
    CorvathDataType = cvDate8
  end
  object Label6: TLabel
    Left = 200
    Top = 244
    Caption = 'Date to'
  end
  object TaxEdit5: TTaxEdit
    Left = 260
    Top = 240
    Width = 90
    Height = 21
    TabOrder = 6
    Tag = 269
    NumericType = ntDate
    CorvathDataType = cvDate8
  end
end
