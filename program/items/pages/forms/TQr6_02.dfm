object Qr6_02: TQr6_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T5 - Tax Offsets - Superannuation Contributions for Spouse'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 825
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 300
    Text.Strings = (
      '<S12;T1>T5 - Superannuation contributions for your spouse<.>'
      ''
      'Did you satisfy all of these conditions?'
      ''
      '<T1>-<.> The contributions were not deductible to you.'
      '<T1>-<.> You and your spouse were Australian residents when the'
      '   contributions were made.'
      '<T1>-<.> You and your spouse were not living separately and apart'
      '   on a permanent basis.'
      '<T1>-<.> The sum of your spouse''s assessable income and total'
      '   reportable fringe benefits amounts was less than $13,800.')
  end
end
