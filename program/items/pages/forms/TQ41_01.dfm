object Q41_01: TQ41_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T2 - Tax Offsets - Senior Australians'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 219
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 330
    Text.Strings = (
      '<S12;T1>Senior Australians tax offset<.>'
      ''
      'You may be able to claim the senior Australians tax offset when you were'
      'of age pension age on 30 June 2001 and:'
      '<X8>-<X24>you had been an Australian resident for 10 years, or you have a'
      '<X24>residence exemption for age pension purposes, and'
      '<X8>-<X24>you had no spouse and your taxable income was less than $37,840, or'
      '<X8>-<X24>you had a spouse and your combined taxable income was less than'
      '<X24>$58,244, or less than $70,404 when you had to live apart due to illness'
      '<X24>or either of you was in a nursing home.'
      ''
      'Click Next to go on.')
  end
end
