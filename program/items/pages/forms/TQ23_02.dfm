object Q23_02: TQ23_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D3 - Deductions - Work Related Uniform or Clothing Expenses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 53
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 60
    Text.Strings = (
      '<T1>Did you have any laundry expenses relating to this clothing?<.>')
  end
end
