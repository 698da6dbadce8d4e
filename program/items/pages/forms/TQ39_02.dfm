object Q39_02: TQ39_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T3 - Tax Offsets - Superannuation Contributions, Annuity or Pension'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 821
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 56
    Text.Strings = (
      '<T1>Enter the amount of personal undeducted contributions you made to<.>'
      '<T1>complying superannuation funds or retirement savings accounts'
      '(RSA''s):<.>')
  end
  object TaxEdit1: TTaxEdit
    Left = 330
    Top = 72
    Width = 100
    Height = 21
    TabOrder = 0
    Tag = 460
    MaxLength = 6
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 999999
    Validate = True
    OnChange = TaxEdit1Change
  end
end
