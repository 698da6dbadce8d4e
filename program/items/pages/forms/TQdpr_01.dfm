object Qdpr_01: TQdpr_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Depreciation'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 1136
  OnCreate = FormCreate
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 40
    Text.Strings = (
      '<T1>Do you wish to use the low-value pooling arrangement for'
      'depreciation calculation?<.>')
  end
  object HelpLbl: TTextLbl
    Left = 8
    Top = 60
    Width = 450
    Height = 60
    Color = 9502719
    Text.Strings = (
      'You cannot use low-value pooling if you are a small business taxpayer'
      ''
      'The <C12;J1137>low-value pool<.> holds low-cost plant and low undeducted-cost'
      'plant; your choice holds for all depreciation in your return.')
  end
end
