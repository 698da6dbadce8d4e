object QFTB_14: TQFTB_14
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 571
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 60
    Text.Strings = (
      '<S12;T1>Single or multiple birth<.>'
      ''
      'Was this dependant born as a single child or in a multiple birth?')
  end
  object Panel1: TPanel
    Left = 8
    Top = 76
    Width = 250
    Height = 110
    BevelOuter = bvNone
    Color = clWhite
    TabOrder = 0
    object RadioButton1: TRadioButton
      Left = 0
      Top = 4
      Width = 200
      Height = 17
      Caption = 'Single birth'
      TabOrder = 0
      OnClick = RadioButton1Click
    end
    object RadioButton2: TRadioButton
      Left = 0
      Top = 30
      Width = 200
      Height = 17
      Caption = 'Twins'
      TabOrder = 1
      OnClick = RadioButton1Click
    end
    object RadioButton3: TRadioButton
      Left = 0
      Top = 56
      Width = 200
      Height = 17
      Caption = 'Triplets'
      TabOrder = 2
      OnClick = RadioButton1Click
    end
    object RadioButton4: TRadioButton
      Left = 0
      Top = 82
      Width = 200
      Height = 17
      Caption = 'Quadruplets or more'
      TabOrder = 3
      OnClick = RadioButton1Click
    end
  end
  object TaxEditMultiBirth: TTaxEdit
    Left = 8
    Top = 336
    Width = 40
    Height = 21
    Tag = 1136
    Visible = False
    TabOrder = 1
  end
end
