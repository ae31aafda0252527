/*
 * Builds the employee attachment parameters once for documents and once for pictures and compares
 * them with fixed literals, without opening a window. Both sides start from the same owner
 * function, so the test pins what the kind switches: prefix F and the file tables for documents,
 * prefix G and the picture tables for pictures, each with its own texts.
 */
#include <gtest/gtest.h>

#include "EmployeeAttachmentFormsUnit.h"

// The employee parameters of the attachment store.
TEST(EmployeeAttachments, OwnerParameters) {
    const TAttachmentSide files = AttachmentSide(EmployeeAttachmentOwner(), TAttachmentKind::Document);
    const TAttachmentSide pictures = AttachmentSide(EmployeeAttachmentOwner(), TAttachmentKind::Picture);
    EXPECT_EQ(files.Table, "KV_EMPLOYEE_MASTER_FILE_TABLE");
    EXPECT_EQ(pictures.Table, "KV_EMPLOYEE_MASTER_PICTURE_TABLE");
    EXPECT_EQ(files.Prefix, "F");
    EXPECT_EQ(pictures.Prefix, "G");
    EXPECT_EQ(files.Owner->OwnerIdColumn, "EMPLOYEE_RECORD_ID");
    EXPECT_EQ(files.LayoutTable, "SYS_SELECT_EMPLOYEE_FILE_TABLE");
    EXPECT_EQ(pictures.LayoutTable, "SYS_SELECT_EMPLOYEE_PICTURE_TABLE");
    EXPECT_EQ(files.Owner->LayoutFormKey, "SelectClientFileForm");
    EXPECT_EQ(files.Owner->PictureLayoutFormKey, "SelectEmployeePictureForm");
    EXPECT_EQ(files.EditorCaption, "员工电子文档保存窗口");
    EXPECT_EQ(pictures.EditorCaption, "员工图片保存窗口");
    EXPECT_EQ(files.EmptyText, "没有员工电子文档资料");
    EXPECT_EQ(pictures.SweepText, "该员工的图片记录删除过程发生错误");
}
