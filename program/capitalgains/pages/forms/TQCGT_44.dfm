object QCGT_44: TQCGT_44
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Real estate'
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
      '<T1>Did another CGT event happen to real estate whose capital gain or'
      'capital loss is not disregarded?<.>')
  end
end
