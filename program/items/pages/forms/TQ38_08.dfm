object Q38_08: TQ38_08
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T6 - Tax Offsets - Zone or Overseas Forces'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 838
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 60
    Text.Strings = (
      '<S12;T1>Overseas forces tax offset<.>'
      ''
      '<T1>Based on your answers you are ineligible for an overseas forces tax<.>'
      '<T1>offset.<.>')
  end
end
