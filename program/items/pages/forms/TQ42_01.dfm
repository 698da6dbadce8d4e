object Q42_01: TQ42_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T8 - Tax Offsets - Parent, Spouse''s Parent or Invalid Relative'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 817
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 200
    Text.Strings = (
      '<S12;T1>Parent, spouse''s parent or invalid relative<.>'
      ''
      '<T1>Did you maintain your parent, your spouse''s parent, or an invalid<.>'
      '<T1>relative during 2000-2001?<.>')
  end
end
