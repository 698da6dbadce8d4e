object Q12_01: TQ12_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '16 - Income - Net Farm Management Deposits or Withdrawals'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 247
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 230
    Text.Strings = (
      '<T1>This question is for primary producers only.<.>'
      ''
      '<T1>Did you make a deposit into, or withdraw funds from, the Farm'
      'Management Deposits Scheme during 2000-2001?<.>'
      ''
      'Note: your deduction for deposits cannot exceed the deposits you made, nor'
      'your taxable primary production income. No deduction is allowed when your'
      'taxable non-primary production income is more than $50,000.')
  end
end
