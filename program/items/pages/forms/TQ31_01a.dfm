object Q31_01a: TQ31_01a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D8 - Deductible amount of UPP of Australian Pension or Annuity'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 40
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 100
    Text.Strings = (
      '<T1>You have not shown any income from an Australian pension or annuity<.>'
      '<T1>at Income - Item 7.<.>'
      ''
      'A deductible amount of undeducted purchase price can only be claimed'
      'against the pension or annuity that it belongs to, so there is no'
      'deduction to claim here. Click Next to continue.')
  end
end
