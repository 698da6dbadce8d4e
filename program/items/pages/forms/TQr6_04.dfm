object Qr6_04: TQr6_04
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
      'Morvane has worked out that you are entitled to a tax offset of:')
  end
  object OffsetLbl: TLabel
    Left = 300
    Top = 100
    Alignment = taRightJustify
    AutoSize = False
    Width = 90
    Caption = ''
  end
end
