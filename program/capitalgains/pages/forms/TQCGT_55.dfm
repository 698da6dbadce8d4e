object QCGT_55: TQCGT_55
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Other assets not mentioned'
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
      '<T1>Did you have another CGT event happen to an other asset not'
      'mentioned previously that you owned or had an interest in?<.>')
  end
end
