object QCGT_34: TQCGT_34
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Reversal small bus. rollover'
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
      '<T1>Do you have another change in the status of an asset that was subject'
      'to the small business replacement asset roll-over?<.>')
  end
end
