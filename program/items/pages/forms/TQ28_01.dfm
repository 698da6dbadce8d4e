object Q28_01: TQ28_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D12 - Deductions - Non-employer Sponsored Superannuation'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 59
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 60
    Text.Strings = (
      '<T1>Are you entitled to claim a deduction for your personal<.>'
      '<T1>superannuation contributions?<.>')
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 76
    Width = 450
    Height = 150
    Text.Strings = (
      'Personal contributions that you made to a complying superannuation fund'
      'or retirement savings account (RSA) may be deductible when nobody gave'
      'you superannuation support during the year, or when the support came'
      'from employment that gave you less than 10% of your income.'
      ''
      'Morvane will ask you a few questions to find out whether you can claim.')
  end
end
