object Q39_01: TQ39_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T3 - Tax Offsets - Superannuation Contributions, Annuity or Pension'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 220
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 56
    Text.Strings = (
      '<T1>Did you make personal contributions to a complying superannuation<.>'
      '<T1>fund or retirement savings account (RSA)?<.>')
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 72
    Width = 450
    Height = 150
    Text.Strings = (
      'You may be able to claim a tax offset of up to $100 for the personal'
      'contributions you made to a complying superannuation fund or RSA for'
      'which you have not claimed a deduction (undeducted contributions).'
      ''
      'The offset is for taxpayers whose assessable income and total reportable'
      'fringe benefits amounts are less than $31,000.')
  end
end
