object Q48_01: TQ48_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'M1 - Other Items - Medicare Levy Reduction or Exemption'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 42
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 140
    Text.Strings = (
      '<S12;T1>Medicare levy reduction or exemption<.>'
      ''
      'Morvane will now ask you some questions and check your income to work'
      'out whether you can claim a reduction in, or an exemption from, the'
      'Medicare levy.'
      ''
      'In 2000-2001 the normal levy is 1.5% of your taxable income.')
  end
end
