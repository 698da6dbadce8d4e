object QCGT_50: TQCGT_50
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Contractual rights & leases'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 330
    Text.Strings = (
      '<T1>Did another CGT event happen to an interest in contractual or other'
      'rights or leases during the income year or did you create any more of'
      'these rights in another entity during the year?<.>')
  end
end
