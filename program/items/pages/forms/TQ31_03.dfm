object Q31_03: TQ31_03
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D11 - Deductible Amount of UPP of Foreign Pension or Annuity'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 758
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 100
    Text.Strings = (
      '<T1>Did you receive a foreign pension or annuity which has a deductible<.>'
      '<T1>amount of undeducted purchase price (UPP)?<.>'
      ''
      'The undeducted purchase price is the part of the price paid for the'
      'pension or annuity from your own money on which no deduction was allowed.')
  end
end
