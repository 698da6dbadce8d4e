object Qr6_05: TQr6_05
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T5 - Tax Offsets - Superannuation Contributions for Spouse'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 826
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 80
    Text.Strings = (
      '<S12;T1>T5 - Superannuation contributions for your spouse<.>'
      ''
      'As your spouse''s assessable income and total reportable fringe benefits '
      'amounts is greater than  $13,800 you are not eligible for this tax offset.')
  end
end
