object Q31_00: TQ31_00
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D8 - Deductible amount of UPP of Australian Pension or Annuity'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 63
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
      '<T1>Did you receive an Australian pension or annuity which has a'
      'deductible<.> <T1>amount of undeducted purchase price (UPP)?<.>'
      ''
      'The deductible amount is shown on the statement that the provider of'
      'the pension or annuity gave you, or the Corvath can work it out for you.')
  end
end
