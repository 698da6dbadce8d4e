object Q36_15: TQ36_15
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T1 - Tax Offsets - Housekeeper'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 204
  OnShow = FormShow
  OnDestroy = FormDestroy
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 60
    Text.Strings = (
      '<S12;T1>Special circumstances<.>'
      ''
      '<T1>Describe the special circumstances that you want considered:<.>')
  end
  object Memo1: TMemo
    Left = 8
    Top = 76
    Width = 450
    Height = 200
    TabOrder = 0
  end
end
