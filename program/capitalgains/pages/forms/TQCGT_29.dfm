object QCGT_29: TQCGT_29
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Bankruptcy'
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
      '<T1>If you were a bankrupt, have you voluntarily repaid some or all of a'
      'debt associated with a denied capital loss?<.>'
      ''
      'This is CGT event K2.')
  end
end
