object Q25_03: TQ25_03
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D5 - Deductions - Other Work Related Deductions'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 164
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
      '<T1>Did you have any other expenses relating to your work as an<.>'
      '<T1>employee?<.>')
  end
  object Image1: TImage
    Tag = 938
    Left = 8
    Top = 60
    Width = 36
    Height = 37
    Cursor = crHandPoint
    OnClick = Image1Click
  end
  object TextLbl2: TTextLbl
    Left = 53
    Top = 70
    Width = 353
    Height = 20
    Cursor = crHandPoint
    Text.Strings = (
      'For <T1>important information<.>, click on <T1>Stop Sign<.>')
    OnClick = Image1Click
  end
end
