object Q38_17: TQ38_17
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T6 - Tax Offsets - Zone or Overseas Forces'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 834
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 60
    Text.Strings = (
      '<S12;T1>Parent, spouse''s parent or invalid relative<.>'
      ''
      '<T1>The parent, spouse''s parent or invalid relative component claimed at<.>'
      '<T1>item T8 is:<.>')
  end
  object Label1: TLabel
    Left = 200
    Top = 80
    Caption = '$0'
    Font.Name = 'Arial'
    Font.Height = -16
    Font.Style = [fsBold]
    ParentFont = False
  end
end
