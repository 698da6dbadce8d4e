object Q21_00: TQ21_00
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Deductions'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 77
  OnCreate = ChildFormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object BodyLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 92
    Text.Strings = (
      '<s1><T1>Deductions<.>'
      'This is the start of the deductions. There are 3 categories of'
      'deductions, and the first is the work related deductions: the'
      'expenses you had in earning your salary or wages as an employee.'
      'A category whose items do not concern you takes one answer each.'
      '<s2><T1>Work Related Deductions<.>'
      'You have finished the category Work Related Deductions. Next takes'
      'you to Other Deductions: interest and dividend deductions, gifts,'
      'the cost of managing your tax affairs and the like.'
      '<s3><T1>Earlier Year Tax losses<.>'
      'You have finished the category Earlier Year Tax losses, and with it'
      'the deductions. Next takes you to the tax offsets.')
  end
  object WorkBox: TTextLbl
    Tag = 3601
    Left = 8
    Top = 112
    Width = 221
    Height = 30
    Cursor = crHandPoint
    PopupMenu = WorkMenu
    BevelOuter = bvRaised
    BevelWidth = 2
    Text.Strings = (
      '<Y7;X108;AC;T1>Work Related Deductions')
    OnClick = TextLbl2Click
    OnMouseDown = TextLbl2MouseDown
  end
  object OtherBox: TTextLbl
    Tag = 4201
    Left = 237
    Top = 112
    Width = 221
    Height = 30
    Cursor = crHandPoint
    PopupMenu = OtherMenu
    BevelOuter = bvRaised
    BevelWidth = 2
    Text.Strings = (
      '<Y7;X108;AC;T1>Other Deductions')
    OnClick = TextLbl2Click
    OnMouseDown = TextLbl2MouseDown
  end
  object LossesBox: TTextLbl
    Tag = 5001
    Left = 8
    Top = 148
    Width = 221
    Height = 30
    Cursor = crHandPoint
    PopupMenu = LossesMenu
    BevelOuter = bvRaised
    BevelWidth = 2
    Text.Strings = (
      '<Y7;X108;AC;T1>Earlier Year Tax losses')
    OnClick = TextLbl2Click
    OnMouseDown = TextLbl2MouseDown
  end
  object WaysLbl: TTextLbl
    Left = 8
    Top = 196
    Width = 450
    Height = 106
    Text.Strings = (
      '<T1>There are five ways on from here:<.>'
      '<X10>- <T1>Next<.> takes you to the next category;'
      '<X10>- a click on a box takes you to the first page of its category;'
      '<X10>- a right click on a box lists its items: choose one to go to it;'
      '<X10>- a left click on the navigator bar takes you to a section of the interview;'
      '<X10>- a right click on the navigator bar lists the pages of a section.')
  end
  object WorkMenu: TPopupMenu
    AutoPopup = False
    Left = 400
    Top = 8
    object WorkMenuItem1: TMenuItem
      Tag = 3601
      Caption = 'D1   - Work related car expenses'
      OnClick = PopupMenuClick
    end
    object WorkMenuItem2: TMenuItem
      Tag = 3701
      Caption = 'D2   - Work related travel expenses'
      OnClick = PopupMenuClick
    end
    object WorkMenuItem3: TMenuItem
      Tag = 3801
      Caption = 'D3   - Work related uniform or clothing expenses'
      OnClick = PopupMenuClick
    end
    object WorkMenuItem4: TMenuItem
      Tag = 3901
      Caption = 'D4   - Work related self-education expenses'
      OnClick = PopupMenuClick
    end
    object WorkMenuItem5: TMenuItem
      Tag = 4001
      Caption = 'D5   - Other work related expenses'
      OnClick = PopupMenuClick
    end
  end
  object OtherMenu: TPopupMenu
    AutoPopup = False
    Left = 416
    Top = 8
    object OtherMenuItem1: TMenuItem
      Tag = 4201
      Caption = 'D6   - Interest and dividend deductions'
      OnClick = PopupMenuClick
    end
    object OtherMenuItem2: TMenuItem
      Tag = 4301
      Caption = 'D7   - Gifts or donations'
      OnClick = PopupMenuClick
    end
    object OtherMenuItem3: TMenuItem
      Tag = 4401
      Caption = 'D8   - Deductible amount of UPP of Australian pension or annuity'
      OnClick = PopupMenuClick
    end
    object OtherMenuItem4: TMenuItem
      Tag = 4501
      Caption = 'D9   - Cost of managing tax affairs'
      OnClick = PopupMenuClick
    end
    object OtherMenuItem5: TMenuItem
      Tag = 4601
      Caption = 'D10 - Australian film industry incentives'
      OnClick = PopupMenuClick
    end
    object OtherMenuItem6: TMenuItem
      Tag = 4701
      Caption = 'D11 - Deductible amount of UPP of foreign pension or annuity'
      OnClick = PopupMenuClick
    end
    object OtherMenuItem7: TMenuItem
      Tag = 4801
      Caption = 'D12 - Non-employer sponsored superannuation contributions'
      OnClick = PopupMenuClick
    end
    object OtherMenuItem8: TMenuItem
      Tag = 4901
      Caption = 'D13 - Other deductions'
      OnClick = PopupMenuClick
    end
  end
  object LossesMenu: TPopupMenu
    AutoPopup = False
    Left = 432
    Top = 8
    object LossesMenuItem1: TMenuItem
      Tag = 5001
      Caption = 'L1    - Total allowable earlier year losses'
      OnClick = PopupMenuClick
    end
  end
end
