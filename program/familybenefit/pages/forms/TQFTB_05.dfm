object QFTB_05: TQFTB_05
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 525
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 40
    Text.Strings = (
      '<S12;T1>Your details<.>'
      'Enter these amounts for the income year (0 when you had none).')
  end
  object Label1: TLabel
    Left = 8
    Top = 56
    Caption = 'Tax-free pensions and benefits'
  end
  object TaxEdit1: TTaxEdit
    Left = 330
    Top = 52
    Width = 110
    Height = 21
    Tag = 1246
    TabOrder = 0
    MaxLength = 8
NumericType = ntCurrency
CorvathDataType = cvDollar
  end
  object Label2: TLabel
    Left = 8
    Top = 84
    Caption = 'Target foreign income'
  end
  object TaxEdit2: TTaxEdit
    Left = 330
    Top = 80
    Width = 110
    Height = 21
    Tag = 1247
    TabOrder = 1
    MaxLength = 8
NumericType = ntCurrency
CorvathDataType = cvDollar
  end
  object Label3: TLabel
    Left = 8
    Top = 112
    Caption = 'Child maintenance expenditure'
  end
  object TaxEdit3: TTaxEdit
    Left = 330
    Top = 108
    Width = 110
    Height = 21
    Tag = 1248
    TabOrder = 2
    MaxLength = 8
NumericType = ntCurrency
CorvathDataType = cvDollar
  end
  object TextLbl2: TTextLbl
    Left = 8
    Top = 150
    Width = 310
    Height = 40
    Text.Strings = (
      'Have you been overseas for a continuous period of'
      '26 weeks or more since 1 July 1997?')
  end
  object Panel1: TPanel
    Left = 330
    Top = 150
    Width = 120
    Height = 30
    BevelOuter = bvNone
    Color = clWhite
    TabOrder = 3
    object RadioButton1: TRadioButton
      Left = 0
      Top = 4
      Width = 50
      Height = 17
      Tag = 1285
      Caption = 'Yes'
      TabOrder = 0
    end
    object RadioButton2: TRadioButton
      Left = 60
      Top = 4
      Width = 50
      Height = 17
      Tag = 1286
      Caption = 'No'
      TabOrder = 1
    end
  end
  object TextLbl3: TTextLbl
    Left = 8
    Top = 200
    Width = 310
    Height = 40
    Text.Strings = (
      'Were you overseas at any time during the income'
      'year 1 July 2000 to 30 June 2001?')
  end
  object Panel2: TPanel
    Left = 330
    Top = 200
    Width = 120
    Height = 30
    BevelOuter = bvNone
    Color = clWhite
    TabOrder = 4
    object RadioButton3: TRadioButton
      Left = 0
      Top = 4
      Width = 50
      Height = 17
      Tag = 1287
      Caption = 'Yes'
      TabOrder = 0
    end
    object RadioButton4: TRadioButton
      Left = 60
      Top = 4
      Width = 50
      Height = 17
      Tag = 1288
      Caption = 'No'
      TabOrder = 1
    end
  end
end
