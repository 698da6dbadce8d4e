object Qr6_01: TQr6_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T5 - Tax Offsets - Superannuation Contributions for Spouse'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 824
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
      'Did you make contributions to a complying superannuation fund or a'
      'retirement savings account on behalf of your non-working or low'
      'income-earning spouse?'
      ''
      'If you had more than one spouse during 2000-2001, the tax offset is'
      'the lesser of the sum of your entitlements for each spouse or $540.')
  end
end
