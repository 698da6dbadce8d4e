object Q28_04: TQ28_04
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D12 - Deductions - Non-employer Sponsored Superannuation'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 191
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
      '<T1>Has your superannuation fund or retirement savings account<.>'
      '<T1>(RSA) provider agreed in writing to the amount you intend to<.>'
      '<T1>claim as a deduction?<.>')
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 76
    Width = 450
    Height = 100
    Text.Strings = (
      'Before you claim a deduction you must give your fund or RSA provider'
      'notice of the amount you intend to claim, and the provider must have'
      'acknowledged that notice in writing.')
  end
end
