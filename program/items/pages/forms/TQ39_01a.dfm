object Q39_01a: TQ39_01a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T3 - Tax Offsets - Superannuation Contributions, Annuity or Pension'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 895
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 110
    Text.Strings = (
      '<T1>Income limit<.>'
      ''
      'You can claim the superannuation contributions tax offset only when your'
      'assessable income plus your total reportable fringe benefits amounts is'
      'less than $31,000.'
      ''
      'Your assessable income and total reportable fringe benefits amounts are:')
  end
  object Label1: TLabel
    Left = 330
    Top = 124
    Caption = '$0'
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
  end
end
