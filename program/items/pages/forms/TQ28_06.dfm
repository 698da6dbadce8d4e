object Q28_06: TQ28_06
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D12 - Deductions - Non-employer Sponsored Superannuation'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 222
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 150
    Text.Strings = (
      '<T1>You are not entitled to claim a deduction for this year.<.>'
      ''
      'You may still be able to claim a tax offset for your personal'
      'superannuation contributions: Morvane asks about the superannuation'
      'contributions tax offset later in the interview, with the tax offsets.')
  end
end
