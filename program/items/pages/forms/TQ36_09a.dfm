object Q36_09a: TQ36_09a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T1 - Tax Offsets - Spouse'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 202
  OnCreate = FormCreate
  OnShow = FormShow
  OnDestroy = FormDestroy
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 120
    Text.Strings = (
      '<s1><S12;T1>Dependent spouse<.>'
      ''
      '<T1>You are not eligible for a spouse tax offset, as your spouse''s<.>'
      '<T1>separate net income was over $5,741.<.>'
      '<s2><S12;T1>Dependent spouse<.>'
      ''
      '<T1>You are not eligible for a spouse tax offset, as you were entitled to<.>'
      '<T1>FTB Part B for the whole period you had a spouse during 2000-2001.<.>')
  end
end
