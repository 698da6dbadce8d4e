object Q32_01: TQ32_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D9 - Deductions - Cost of Managing Tax Affairs'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 65
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 132
    Text.Strings = (
      '<T1>Did you have any expenses:<.>'
      ''
      'for managing your own tax affairs;'
      'for lodging a family tax benefit claim through the tax system;'
      'imposed by the Corvath Revenue Commission as a general interest'
      'charge; or'
      'for complying with legal obligations about another person''s tax affairs?')
  end
end
