object Q38_09: TQ38_09
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T6 - Tax Offsets - Zone or Overseas Forces'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 467
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 60
    Text.Strings = (
      '<S12;T1>Zone or overseas forces tax offset<.>'
      ''
      '<T1>Based on your answers, you are entitled to a zone or overseas forces<.>'
      '<T1>tax offset of:<.>')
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
