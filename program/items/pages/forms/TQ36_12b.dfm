object Q36_12b: TQ36_12b
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T1 - Tax Offsets - Child-Housekeeper'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 205
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 60
    Text.Strings = (
      '<S12;T1>Child-housekeeper<.>'
      ''
      '<T1>Based on your answers, you are entitled to a tax offset of:<.>')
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
