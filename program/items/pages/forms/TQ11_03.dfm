object Q11_03: TQ11_03
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '14 - Income - Net Income or Loss from Business'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 700
  OnShow = FormShow
  OnDestroy = FormDestroy
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 24
    Text.Strings = (
      '<S12;T1>Status of your business:<.>')
  end
  object RadioGroup1: TGroupBox
    Left = 8
    Top = 48
    Width = 450
    Height = 112
    Caption = ' Check the appropriate option '
    TabOrder = 0
    object RadioButton1: TRadioButton
      Left = 16
      Top = 24
      Width = 380
      Height = 17
      Caption = 'Main business ceased operation during the year'
      TabOrder = 0
    end
    object RadioButton2: TRadioButton
      Left = 16
      Top = 52
      Width = 380
      Height = 17
      Caption = 'New business commenced operation during the year'
      TabOrder = 1
    end
    object RadioButton3: TRadioButton
      Left = 16
      Top = 80
      Width = 380
      Height = 17
      Caption = 'None of the above apply'
      TabOrder = 2
    end
  end
end
