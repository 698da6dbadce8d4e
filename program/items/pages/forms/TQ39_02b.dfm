object Q39_02b: TQ39_02b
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
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 70
    Text.Strings = (
      '<T1>As your assessable income and total reportable fringe benefits amounts<.>'
      '<T1>is greater than $31,000 you are not eligible to claim this tax offset.<.>')
  end
end
