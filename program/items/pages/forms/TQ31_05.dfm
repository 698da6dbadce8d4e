object Q31_05: TQ31_05
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D11 - UPP of Foreign Pension or Annuity'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 70
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 100
    Text.Strings = (
      '<T1>You have not shown any income from a foreign pension or annuity at<.>'
      '<T1>Income - Item 19.<.>'
      ''
      'An undeducted purchase price can only be claimed against the pension'
      'or annuity that it belongs to, so there is no deduction to claim here.'
      'Click Next to continue.')
  end
end
