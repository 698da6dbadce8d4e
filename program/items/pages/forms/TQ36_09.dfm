object Q36_09: TQ36_09
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T1 - Tax Offsets - Spouse'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 202
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 60
    Text.Strings = (
      '<S12;T1>Dependent spouse<.>'
      ''
      '<T1>Your dependent spouse tax offset is:<.>')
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
