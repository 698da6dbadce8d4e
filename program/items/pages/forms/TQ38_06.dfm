object Q38_06: TQ38_06
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T6 - Tax Offsets - Zone or Overseas Forces'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 836
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 110
    Text.Strings = (
      '<S12;T1>Remote area allowance<.>'
      ''
      'A remote area allowance paid with a social security or veterans'''
      'affairs payment, or included in an exceptional circumstances or'
      'restart payment, reduces your offset.'
      ''
      '<T1>Enter the amount of the allowance you received here:<.>')
  end
  object Label1: TLabel
    Left = 8
    Top = 130
    Caption = 'Remote area allowance'
  end
  object TaxEdit1: TTaxEdit
    Left = 360
    Top = 126
    Width = 90
    Height = 21
    TabOrder = 0
    Tag = 491
    MaxLength = 8
    NumericType = ntNumeric
    ValidChars = '0..9'
    CorvathDataType = cvDollar
  end
end
