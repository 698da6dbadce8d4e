object QCGT_06: TQCGT_06
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Trust other than unit trust'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 232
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
      '<T1>Did you have another CGT event happen to a trust other than a unit'
      'trust that you had an interest in?<.>')
  end
end
